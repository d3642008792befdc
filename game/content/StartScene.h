#pragma once
// The start scene: for now it only hands over to the hub at its first frame.
namespace StartScene {
void Build();
}
