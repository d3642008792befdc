#pragma once
#include "support/Outer.h"
