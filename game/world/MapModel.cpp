/*
 * Seeds the current map id with the first map at initialisation.
 */
#include "game/world/MapModel.h"

void MapModel::OnInit() { currentMapId.SetValue(kFirstMapId); }
