#include "FormSource.h"
#include "kernel/Top.h"
