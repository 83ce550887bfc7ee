#include "scene/StartGame.h"

engine::RuntimeOptions GameOptions() {
    engine::RuntimeOptions options;
    options.applicationName = kGameName;
    options.title = "Snailbrain";
    return options;
}
