#pragma once

// The whole vocabulary that widget trees are written in; docs/interface.md introduces it.
#include "engine/ui/canvas.h"
#include "engine/ui/controls/list_adapter.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/text/text.h"
#include "scenes/kit/containers.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/displays.h"
#include "scenes/kit/node.h"
#include "scenes/kit/theme.h"
