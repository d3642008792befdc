#include "game/platform/localization/Words.h"
#include "game/platform/ads/Ad.h"
