#pragma once
// Marks an object of the house as a place where the player starts or comes back to: the map's
// spawn points carry it. It has no fields and no behaviour.

#include "engine/core/Component.h"

class SpawnPoint : public engine::Component {};
