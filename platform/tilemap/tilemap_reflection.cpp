// Registration of the tilemap component and the tile asset (saved fields).
#include "platform/engine/component_registry.h"
#include "platform/lang/reflection_registration.h"
#include "platform/tilemap/tilemap.h"

// Registers three map-wide settings as properties. Getter and setter share one overloaded name, so
// each static_cast picks the overload by its signature; without it the member pointer would be
// ambiguous.
RTTR_REGISTRATION {
    using namespace Engine;
    RegisterComponent<Tilemap>("Tilemap")
        .property("CellSize", static_cast<Vector3 (Tilemap::*)() const>(&Tilemap::CellSize),
                  static_cast<void (Tilemap::*)(Vector3)>(&Tilemap::CellSize))
        .property("TileAnchor", static_cast<Vector3 (Tilemap::*)() const>(&Tilemap::TileAnchor),
                  static_cast<void (Tilemap::*)(Vector3)>(&Tilemap::TileAnchor))
        .property("Color", static_cast<Color (Tilemap::*)() const>(&Tilemap::Color),
                  static_cast<void (Tilemap::*)(Color)>(&Tilemap::Color));
}
