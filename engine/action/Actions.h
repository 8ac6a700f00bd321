// Every action kind, for game code that uses several.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
