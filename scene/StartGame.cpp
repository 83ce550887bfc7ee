#include "scene/StartGame.h"

#include <utility>

#include "catalogue/Utilidades.h"
#include "catalogue/XmlController.h"
#include "scene/MainScene.h"

engine::RuntimeOptions GameOptions() {
    engine::RuntimeOptions options;
    options.applicationName = kGameName;
    options.title = "Snailbrain";
    // Two games on one store keep the further of each, and a store set aside with more is offered back.
    options.progressKeys = {Utilidades::Key("checkpoint"), Utilidades::Key("reach_level")};
    return options;
}

std::unique_ptr<engine::Runtime> StartGame(const engine::RuntimeOptions& options,
                                           std::unique_ptr<engine::Backend> backend) {
    auto runtime = std::make_unique<engine::Runtime>(options, std::move(backend));
    XmlController::Reset();
    XmlController::UseResources(&runtime->resources());
    main_scene::Register(runtime->scene());
    runtime->scene().LoadScene(main_scene::kName);
    return runtime;
}
