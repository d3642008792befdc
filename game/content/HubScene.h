#pragma once
// "Hub World": the boat, the sea and the kept game-state objects.
namespace HubScene {
void Build();
}
