#include "game/scaling/CustomerManager.h"

void CustomerManager::FeedCurrentCustomer() {}
