#pragma once
#include "support/Inner.h"
