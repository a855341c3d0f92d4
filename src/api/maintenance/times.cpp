#include "VexaLibs/maintenance_times.h"
#include "maintenance/work_results.h"

using namespace vexa;

int GetMdItems(int type_id, int body_id, int item_id, int kor_id, const char* language,
               const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdItems(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return MdItemTimes(request, PlainColumns(), {item_id, kor_id});
      });
}

int GetMdItemsEx(int type_id, int body_id, int item_id, int kor_id, const char* language,
                 const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdItemsEx(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return MdItemTimes(request, ExColumns(), {item_id, kor_id});
      });
}

int GetMdItems1(int type_id, int body_id, int item_id, int kor_id, const char* language,
                const char* country, const char* text, int mode, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdItems1(%d,%d,%d,%d,%s,%s,%s,%d)", request, item_id, kor_id, text, mode)
      .Text(buffer, length, [&] {
        return MdItemTimes(request, PlainColumns(), {item_id, kor_id}, {text, mode});
      });
}

int GetMdItems1Ex(int type_id, int body_id, int item_id, int kor_id, const char* language,
                  const char* country, const char* text, int mode, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdItems1Ex(%d,%d,%d,%d,%s,%s,%s,%d)", request, item_id, kor_id, text, mode)
      .Text(buffer, length, [&] {
        return MdItemTimes(request, ExColumns(), {item_id, kor_id}, {text, mode});
      });
}

int GetMdItems2(int type_id, int body_id, const char* language, const char* country, char* buffer,
                int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdItems2(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return AllMdTimes(request);
  });
}

int GetMdExclusive(int type_id, int body_id, int work_id, const char* language, const char* country,
                   char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclusive(%d,%d,%d,%s,%s)", request, work_id).Text(buffer, length, [&] {
    return MdWorkExclusives(request, work_id);
  });
}

int GetMdExclusive1(int type_id, int body_id, int item_id, int kor_id, const char* language,
                    const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclusive1(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return MdItemExclusives(request, {item_id, kor_id});
      });
}

int GetMdExclusive2(int type_id, int body_id, const char* language, const char* country,
                    char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclusive2(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return AllMdExclusives(request);
  });
}

int GetMdExclQuals(int type_id, int body_id, int work_id, const char* language, const char* country,
                   char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclQuals(%d,%d,%d,%s,%s)", request, work_id).Text(buffer, length, [&] {
    return MdWorkQualifiers(request, PlainColumns(), work_id);
  });
}

int GetMdExclQualsEx(int type_id, int body_id, int work_id, const char* language,
                     const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclQualsEx(%d,%d,%d,%s,%s)", request, work_id).Text(buffer, length, [&] {
    return MdWorkQualifiers(request, ExColumns(), work_id);
  });
}

int GetMdExclQuals1(int type_id, int body_id, int item_id, int kor_id, const char* language,
                    const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclQuals1(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return MdItemQualifiers(request, PlainColumns(), {item_id, kor_id});
      });
}

int GetMdExclQuals1Ex(int type_id, int body_id, int item_id, int kor_id, const char* language,
                      const char* country, char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclQuals1Ex(%d,%d,%d,%d,%s,%s)", request, item_id, kor_id)
      .Text(buffer, length, [&] {
        return MdItemQualifiers(request, ExColumns(), {item_id, kor_id});
      });
}

int GetMdExclQuals2(int type_id, int body_id, const char* language, const char* country,
                    char* buffer, int* length) {
  const LtRequest request{type_id, body_id, language, country};
  return LtCall("GetMdExclQuals2(%d,%d,%s,%s)", request).Text(buffer, length, [&] {
    return FirstMdItemQualifiers(request);
  });
}
