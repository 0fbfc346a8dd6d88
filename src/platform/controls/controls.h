#pragma once

// Every kind of control, for a dialog's header to include.

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/picture.h"
