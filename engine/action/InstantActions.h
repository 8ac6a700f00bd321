// Actions done in one step: show, hide, remove the target, call back.
#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace engine {

class Show : public ActionInstant {
  public:
    static Show* create();
    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float progress) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float progress) override;
};

// Removes the target from its parent with cleanup, which also stops this action's sequence.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override { return create(); }
    void update(float progress) override;
};

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> callback);
    CallFunc* clone() const override { return create(callback_); }
    CallFunc* reverse() const override { return clone(); }
    void update(float progress) override;

  private:
    std::function<void()> callback_;
};

// Calls back with the target node.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    CallFuncN* clone() const override { return create(callback_); }
    CallFuncN* reverse() const override { return clone(); }
    void update(float progress) override;

  private:
    std::function<void(Node*)> callback_;
};

}  // namespace engine
