// The service settings in force (Instance()->apiInfor): read when created from
// the preference key "apiInfo" as JSON; an absent key, or text that is not
// such a record (logged, the stored text left alone), gives the built-in
// settings of the scene (androidInfor). The ad-unit ids live here and
// nowhere else.
#pragma once

#include "common/manual_singleton.h"
#include "services/api_infor.h"

class API : public ManualSingleton<API> {
 public:
  static constexpr const char* apiInforKey = "apiInfo";

  // The built-in settings per platform: the house ads' own units.
  ApiInfor androidInfor = DefaultInfor("android");
  ApiInfor iosInfor = DefaultInfor("ios");
  ApiInfor apiInfor;

  static ApiInfor DefaultInfor(const char* platform);

 protected:
  void Awake() override;
};
