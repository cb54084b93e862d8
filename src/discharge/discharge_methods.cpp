// SPDX-License-Identifier: GPL-3.0-or-later
#include "discharge/discharge_methods.h"

#include "common/menu.h"

namespace velmora {

std::string DischargeMethod::Key() const {
  if (control.empty()) return std::string(form);
  return std::string(form) + "." + std::string(control);
}

const std::vector<DischargeMethod>& DischargeMethods() {
  static const std::vector<DischargeMethod> methods{
      // The chosen design frequency's Qp, as the analysis hands it over: no field holds it.
      {kFrequencyForm, "", "频率分析"},
      {"Form31", "Text5", "流域面积比拟法"},
      {"Form24", "Text13", "历史洪水位推算（稳定均匀流）"},
      {"Form32", "Text23", "历史洪水位推算（稳定非均匀流）"},
      {"Form34", "Text8", "全国水文分区经验公式（一）"},
      {"Form34", "Text12", "全国水文分区经验公式（二），Q2%"},
      {"Form34", "Text13", "全国水文分区经验公式（二），Q1%"},
      {"Form5", "Text16", "暴雨推理公式"},
      {"Form5", "Text17", "暴雨经验公式（1）"},
      {"Form5", "Text18", "暴雨经验公式（2）"},
      {"FormRunoff", "Text8", "径流形成法"},
  };
  return methods;
}

const DischargeMethod* FindDischargeMethod(std::string_view key) {
  for (const DischargeMethod& method : DischargeMethods()) {
    if (method.Key() == key) return &method;
  }
  return nullptr;
}

}  // namespace velmora
