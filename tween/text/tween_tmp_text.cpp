#include "tween/text/tween_tmp_text.h"

namespace Veko::Mirel {

// The text-mesh tweeners live in their header; this unit instantiates the shared text bases once.
template class Detail::TextContent<Engine::MeshText>;
template class Detail::TextFormatNumber<Engine::MeshText>;
template class Detail::TextTyper<Engine::MeshText>;

}  // namespace Veko::Mirel
