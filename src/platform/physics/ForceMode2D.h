#pragma once

namespace Platform {

// How AddForce applies its vector: Force acts over the next physics step (momentum
// changes by force x step), Impulse changes the momentum at once.
enum class ForceMode2D { Force, Impulse };

}  // namespace Platform
