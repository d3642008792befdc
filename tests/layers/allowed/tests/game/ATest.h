#pragma once
#include "support/S.h"
