// Move, scale, rotate, orbit-camera turn, delay.
#include "engine/action/IntervalActions.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"

namespace engine {

namespace {
float lerp(float from, float delta, float to, float progress) {
    return progress >= 1 ? to : from + delta * progress;
}
}  // namespace

// --- MoveBy / MoveTo ---

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return createNew<MoveBy>([&](MoveBy& a) { return a.initWithDelta(duration, delta); });
}

bool MoveBy::initWithDelta(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
    return create(duration_, {-delta_.x, -delta_.y});
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

void MoveBy::update(float progress) {
    if (!target_) return;
    target_->setPosition(lerp(start_.x, delta_.x, end_.x, progress),
                         lerp(start_.y, delta_.y, end_.y, progress));
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createNew<MoveTo>([&](MoveTo& a) {
        a.destination_ = position;
        return a.initWithDuration(duration);
    });
}

MoveTo* MoveTo::clone() const {
    return create(duration_, destination_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    delta_ = destination_ - start_;
    end_ = destination_;
}

// --- ScaleTo / ScaleBy ---

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createNew<ScaleTo>(
        [&](ScaleTo& a) { return a.initWithScale(duration, scaleX, scaleY); });
}

bool ScaleTo::initWithScale(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float progress) {
    if (!target_) return;
    target_->setScale(lerp(startX_, deltaX_, endX_, progress),
                      lerp(startY_, deltaY_, endY_, progress));
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createNew<ScaleBy>([&](ScaleBy& a) {
        a.factorX_ = scaleX;
        a.factorY_ = scaleY;
        return a.initWithDuration(duration);
    });
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, factorX_, factorY_);
}
ScaleBy* ScaleBy::reverse() const {
    return create(duration_, 1 / factorX_, 1 / factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    endX_ = target->getScaleX() * factorX_;
    endY_ = target->getScaleY() * factorY_;
    ScaleTo::startWithTarget(target);
}

// --- RotateTo / RotateBy ---

RotateTo* RotateTo::create(float duration, float degrees) {
    return createNew<RotateTo>([&](RotateTo& a) {
        a.end_ = degrees;
        return a.initWithDuration(duration);
    });
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float progress) {
    if (target_) target_->setRotation(start_ + delta_ * std::min(progress, 1.0f));
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createNew<RotateBy>([&](RotateBy& a) {
        a.delta_ = degrees;
        return a.initWithDuration(duration);
    });
}

RotateBy* RotateBy::clone() const {
    return create(duration_, delta_);
}
RotateBy* RotateBy::reverse() const {
    return create(duration_, -delta_);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (target_) target_->setRotation(start_ + delta_ * std::min(progress, 1.0f));
}

// --- OrbitCamera ---

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                 float deltaAngleZ, float angleX, float deltaAngleX) {
    return createNew<OrbitCamera>([&](OrbitCamera& a) {
        a.radius_ = radius;
        a.deltaRadius_ = deltaRadius;
        a.angleZ_ = angleZ;
        a.deltaAngleZ_ = deltaAngleZ;
        a.angleX_ = angleX;
        a.deltaAngleX_ = deltaAngleX;
        return a.initWithDuration(duration);
    });
}

OrbitCamera* OrbitCamera::clone() const {
    return create(duration_, radius_, deltaRadius_, angleZ_, deltaAngleZ_, angleX_, deltaAngleX_);
}

void OrbitCamera::update(float progress) {
    if (!target_) return;
    const double degrees = angleZ_ + deltaAngleZ_ * static_cast<double>(std::min(progress, 1.0f));
    target_->setViewScaleX(static_cast<float>(std::cos(degrees * std::numbers::pi / 180)));
}

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
    return createNew<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const {
    return create(duration_);
}

}  // namespace engine
