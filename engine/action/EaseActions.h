// Easings: an inner interval action driven through a curve; every curve starts at 0 and ends
// exactly at 1.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Ref.h"

namespace engine {

class ActionEase : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

  protected:
    bool initWithAction(ActionInterval* action);
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

// t^rate and its mirror.
class EaseIn : public ActionEase {
  public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;

  protected:
    float ease(float t) const override;

  private:
    float rate_ = 1;
};

class EaseOut : public ActionEase {
  public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;

  protected:
    float ease(float t) const override;

  private:
    float rate_ = 1;
};

// Declares an easing without parameters and its reverse kind.
#define ENGINE_DECLARE_EASE(Name)                    \
    class Name : public ActionEase {                 \
      public:                                        \
        static Name* create(ActionInterval* action); \
        Name* clone() const override;                \
        ActionInterval* reverse() const override;    \
                                                     \
      protected:                                     \
        float ease(float t) const override;          \
    };

ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)

#undef ENGINE_DECLARE_EASE

}  // namespace engine
