/*
 * Gives each Tracked object a slot from a free list. Destruction raises the slot's generation
 * before it is reused, so that older Lifetimes stop matching.
 */
#include "Engine/Core/Tracked.h"

#include <deque>
#include <utility>

#include "Engine/Core/Immortal.h"

namespace Engine {

namespace {

using Detail::LifetimeSlot;

constinit LifetimeSlot* firstFreeSlot = nullptr;

LifetimeSlot* TakeSlot() {
    if (firstFreeSlot) return std::exchange(firstFreeSlot, firstFreeSlot->nextFree);
    // A deque that grows at its end leaves its elements in place, so pointers to slots stay valid.
    return &Immortal<std::deque<LifetimeSlot>>().emplace_back();
}

}  // namespace

Tracked::Tracked() : slot(TakeSlot()) {}

Tracked::~Tracked() {
    ++slot->generation;
    slot->nextFree = std::exchange(firstFreeSlot, slot);
}

}  // namespace Engine
