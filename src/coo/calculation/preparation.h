// What every cost calculation and list reads first: a vehicle's base data, texts and labour times.
#pragma once

#include <string>

#include "coo/calculation/request.h"
#include "coo/calculation/texts.h"
#include "labourtime/lists.h"
#include "platform/text.h"

namespace vexa {

// The defaults are those of a vehicle that lacks the schedule.
struct CooBaseData {
  int range_id = 0;
  int make_id = 0;
  double time_factor = 1;
  float wage = 0;
  std::string long_life_text;
  std::string group_text;  // The schedule's name.
  int fuel_id = -1;

  bool long_life() const { return Contains(group_text, long_life_text); }
};

CooBaseData ReadBaseData(const CooVehicle& vehicle);

struct CooPreparation {
  // `lists_wanted` are LtExtras. The service data need kWithCountryExcluded.
  CooPreparation(CooVehicle asked, CooBaseData base_data, unsigned lists_wanted);
  CooPreparation(const CooVehicle& asked, unsigned lists_wanted)
      : CooPreparation(asked, ReadBaseData(asked), lists_wanted) {}

  const CooVehicle vehicle;
  const CooBaseData base;
  const CooTexts texts;
  LtLists lists;
};

}  // namespace vexa
