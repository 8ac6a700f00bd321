// Reference counting for every engine object, the autorelease pool the Director drains after
// each frame, and the create() helper that every class's factory goes through.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Frees the object when the last reference goes.
    void release();
    // Hands one reference to the pool: it is released when the pool drains at the end of the frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return references_; }

  protected:
    // A new object holds one reference, its creator's.
    Ref() = default;

  private:
    unsigned references_ = 1;
};

// The objects marked for automatic release, each released once per mark when drained.
class PoolManager {
  public:
    static PoolManager& getInstance();
    void addObject(Ref* object) { objects_.push_back(object); }
    // Releases everything marked so far, including what the releases themselves mark.
    void drain();
    std::size_t size() const { return objects_.size(); }

  private:
    std::vector<Ref*> objects_;
};

// The factory pattern: a new object is initialised by `init`; on success it is marked for
// automatic release and returned, otherwise it is freed and null is returned.
template <class T, class Init>
T* createAutoreleased(T* object, Init&& init) {
    if (object && std::forward<Init>(init)(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same for a class whose default constructor is public.
template <class T, class Init>
T* createNew(Init&& init) {
    return createAutoreleased(new (std::nothrow) T(), std::forward<Init>(init));
}

// Holds one reference for as long as it lives; for members that own an engine object.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    T* object_ = nullptr;
};

}  // namespace engine

// Declares `static T* create()` running T's `bool init()`, for classes built the usual way.
#define ENGINE_CREATE_FUNC(T)                                               \
    static T* create() {                                                    \
        return ::engine::createAutoreleased(new (std::nothrow) T(),         \
                                            [](T& o) { return o.init(); }); \
    }
