#include "scene/StartGame.h"

#include "catalogue/Utilidades.h"

engine::RuntimeOptions GameOptions() {
    engine::RuntimeOptions options;
    options.applicationName = kGameName;
    options.title = "Snailbrain";
    // Two games on one store keep the further of each, and a store set aside with more is offered back.
    options.progressKeys = {Utilidades::Key("checkpoint"), Utilidades::Key("reach_level")};
    return options;
}
