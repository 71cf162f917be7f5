#include "numbertext.h"
// Being written.
