#pragma once
// The start scene: for now it only hands over to the hub, as it wakes.
namespace StartScene {
void Build();
}
