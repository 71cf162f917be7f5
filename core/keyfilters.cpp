#include "keyfilters.h"
// Being written.
