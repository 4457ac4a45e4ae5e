// A core file that reaches up to the food layer: the build must refuse it.
#include "food/foodManager.h"
