// Reference counts and the autorelease pool.
#include "engine/core/Ref.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(references_ > 0 && "retain of a freed object");
    ++references_;
}

void Ref::release() {
    assert(references_ > 0 && "release of a freed object");
    if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
    PoolManager::getInstance().addObject(this);
    return this;
}

PoolManager& PoolManager::getInstance() {
    static PoolManager pool;
    return pool;
}

void PoolManager::drain() {
    // A release may free an object whose destructor marks others; keep going until none are left.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

}  // namespace engine
