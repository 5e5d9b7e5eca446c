// A match file that reaches up into the shell, for the layer check to refuse.
#include "ball/sphere.h"
#include "platform/engine.h"
#include "shell/timer.h"
