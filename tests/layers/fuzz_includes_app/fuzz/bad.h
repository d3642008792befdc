#pragma once
#include "app/Options.h"
