#include "game/platform/ads/Ad.h"
#include "game/platform/localization/Words.h"
