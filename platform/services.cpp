/*
 * Each accessor returns the member that a test set in the shared Services object, or the game's
 * real implementation while that member is null.
 */
#include "platform/services.h"

#include "platform/clock.h"
#include "platform/real_services.h"

namespace platform {

Services& services() {
  static Services instance;
  return instance;
}

// The member is checked on each call, so setting or clearing it takes effect at once.
Clock& clock() { return services().clock ? *services().clock : real_clock(); }
SoundPlayer& sound() { return services().sound ? *services().sound : real_sound(); }
MusicPlayer& music() { return services().music ? *services().music : real_music(); }
Random& random() { return services().random ? *services().random : real_random(); }
Launcher& launcher() { return services().launcher ? *services().launcher : real_launcher(); }

}  // namespace platform
