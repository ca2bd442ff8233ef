#pragma once

namespace Platform {

/// How a service answers. The game never changes it; a test does, to see the game cope.
enum class ServiceBehaviour { Works, Fails, Silent };

}  // namespace Platform
