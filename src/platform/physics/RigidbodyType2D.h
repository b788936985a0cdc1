#pragma once

namespace Platform {

// Dynamic bodies react to forces and contacts; kinematic ones move only by their velocity
// and push dynamic ones; static ones never move by themselves.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

}  // namespace Platform
