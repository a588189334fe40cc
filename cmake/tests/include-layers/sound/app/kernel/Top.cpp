#include "../kernel/Top.h"
#include "app/kernel/Middle.h"
  #include <kernel/Base.h> // the base
