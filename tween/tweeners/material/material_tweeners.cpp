/*
 * Writes the blend of two materials into the renderer slot chosen by MaterialIndex.
 */
#include "tween/tweeners/material/material_tweeners.h"

namespace Veko::Mirel {

void TweenMaterialProperties::Value(float value) { Blend(Detail::MaterialSlot(Target->Materials(), MaterialIndex), value); }

}  // namespace Veko::Mirel
