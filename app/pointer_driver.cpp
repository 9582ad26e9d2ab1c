/*
 * Turns steering directions and clicks into mouse events queued on a shared scripted input source.
 * Drag presses once and afterwards just moves the pointer, Release lifts it at the last queued
 * position, and Click ends a held drag before its own press, so one press is never queued inside
 * another.
 */
#include "app/pointer_driver.h"

#include <utility>

#include "platform/lang/exceptions.h"

namespace VekoApp {

PointerDriver::PointerDriver(std::shared_ptr<Engine::ScriptedInputSource> source) : source_(std::move(source)) {
    if (!source_) throw Engine::ArgumentNullException("source");
}

void PointerDriver::MoveTo(Engine::Vector2 position) {
    if (position == position_) return;
    position_ = position;
    source_->MoveMouse(position);
}

void PointerDriver::Drag(Engine::Vector2 direction) {
    const Engine::Vector2 dir = direction.SqrMagnitude() > 0 ? direction.Normalized() : Engine::Vector2();
    if (!held_) {
        // Press in a frame of its own at the anchor: the control takes the press position as its anchor.
        source_->NextFrame();
        MoveTo(anchor_);
        source_->PressMouse(0, anchor_);
        source_->NextFrame();
        held_ = true;
    }
    direction_ = dir;
    // Only the direction counts: (3, 4) normalises to (0.6, 0.8), which puts the pointer (48, 64)
    // pixels from the anchor.
    MoveTo(anchor_ + dir * DragDistance);
}

void PointerDriver::Release() {
    if (!held_) return;
    source_->NextFrame();
    source_->ReleaseMouse(0, position_);
    source_->NextFrame();
    held_ = false;
    direction_ = Engine::Vector2();
}

void PointerDriver::Click(Engine::Vector2 point) {
    Release();
    source_->NextFrame();
    MoveTo(point);
    source_->PressMouse(0, point);
    source_->NextFrame();
    source_->ReleaseMouse(0, point);
    source_->NextFrame();
}

}  // namespace VekoApp
