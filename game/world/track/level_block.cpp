/*
 * Passes Init on to the block's paths, answers the main one, and draws the block's axes: right
 * red, up green, forward blue.
 */
#include "game/world/track/level_block.h"

#include "platform/lang/collections.h"

Engine::Ref<LevelPath> LevelBlock::Path() const { return Engine::ListAt(PathList, 0); }

void LevelBlock::Init() {
    // Empty entries are skipped here, but Path() returns entry 0 even when it is empty.
    for (const auto& path : PathList)
        if (path) path->Init();
}

void LevelBlock::OnDrawGizmos() {
    const Engine::Vector3 origin = Position();
    Engine::Gizmos::Color(Engine::Color::Red());
    Engine::Gizmos::DrawRay(origin, Right());
    Engine::Gizmos::Color(Engine::Color::Green());
    Engine::Gizmos::DrawRay(origin, Up());
    Engine::Gizmos::Color(Engine::Color::Blue());
    Engine::Gizmos::DrawRay(origin, Forward());
}
