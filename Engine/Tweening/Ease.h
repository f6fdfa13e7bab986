#pragma once

namespace Engine {

/// How a tween spreads its way over its time. The two Back eases swing a tenth past their start or end.
enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutSine, InBack, OutBack };

/// The share of the way at a share t of the time; exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace Engine
