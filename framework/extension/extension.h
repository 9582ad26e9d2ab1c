#pragma once
// Umbrella header of the extension library.
#include "framework/extension/comparison_util.h"
#include "framework/extension/comparer_util.h"
#include "framework/extension/icomparable_extension.h"
#include "framework/extension/array_extension.h"
#include "framework/extension/list_extension.h"
#include "framework/extension/array_list_extension.h"
#include "framework/extension/ilist_extension.h"
#include "framework/extension/icollection_extension.h"
#include "framework/extension/ienumerable_extension.h"
#include "framework/extension/idictionary_extension.h"
#include "framework/extension/enum_extension.h"
#include "framework/extension/boolean_extensions.h"
