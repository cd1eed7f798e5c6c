#include "platform/ui/dev_gallery.h"
