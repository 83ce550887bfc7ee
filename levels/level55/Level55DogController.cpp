/*
 * Drags the dog along its path by x alone and wins once it reaches the finish marker.
 */
#include "levels/level55/Level55DogController.h"

#include "levels/level55/Level55Controller.h"

void Level55DogController::reset() {
    canDrag = false;
    dog->transform().SetPosition(dogRef->transform().position());
}

void Level55DogController::OnMouseDown() {
    if (!level55Controller->canPlay()) return;
    drag.Grip(dog->transform());
    canDrag = true;
}

void Level55DogController::OnMouseDrag() {
    if (!level55Controller->canPlay() || !canDrag) return;
    engine::Transform& transform = dog->transform();
    const engine::Vec3 target = drag.Target(dog->scene());
    transform.SetPosition({target.x, transform.position().y, 0});
    // At or past the finish, as one drag frame may carry the dog over the exact x.
    if (transform.position().x >= dogRefFinal->transform().position().x) level55Controller->win();
}
