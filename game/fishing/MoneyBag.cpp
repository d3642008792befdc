#include "game/fishing/MoneyBag.h"

void MoneyBag::Spawn() {}
void MoneyBag::GetMoney() {}
