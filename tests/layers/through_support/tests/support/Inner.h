#pragma once
#include "app/GameBoot.h"
