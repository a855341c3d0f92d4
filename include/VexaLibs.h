/*
 * VexaLibs: vehicle repair data and cost of ownership, for C99 and C++ hosts.
 *
 * Starting. Call InitVexaLibs, then SetupPPDBConnection and SetupCOODBConnection if there are such
 * databases, then one of the SetConnection exports.
 *
 * Status. An export returns a VexaStatus (status.h). Unless it says otherwise, it gives 5 before
 * InitVexaLibs, then 10 without a connection, then 6006 where it checks ids. A null pointer that
 * the call needs gives 6000, as does any unexpected failure; 7001 to 7003 are failures of the
 * database. Ids, languages and countries that the data does not know give an empty result and
 * status 0.
 *
 * Buffers. A result text goes into `buffer`. `*length` is the buffer's capacity on entry and the
 * text's length plus one on return. When the text does not fit, nothing is copied and the status is
 * 234: call again with the same arguments and that much room. A null buffer with capacity 0 asks
 * for the length. Two or three results are copied only when all of them fit.
 *
 * The held result. The library keeps its last result text and serves it to a call with the same
 * arguments, so the second call costs no query. It outlasts the setters, so it keeps the separators
 * and the format under which it was made. Another result, a write or a connect ends it.
 *
 * Rows. A result is made of rows of fields. The field separator (a tab) follows every field and the
 * row separator (a line feed) every row. Each export lists its fields after "Row:". Texts come byte
 * for byte as they are stored, and numbers have a decimal point under every locale.
 *
 * Languages and countries. `language` is a code of up to three letters, such as "en". `country` is
 * a code such as "GB". An export that lacks the country of its "Int" form uses "DE".
 *
 * Threads. Any thread may call any export at any time. Settings and the held result belong to the
 * whole process; when threads displace each other's held result, it is computed again. Connect
 * before the queries start: one that runs during a connect may fail or read either database. The
 * library starts no thread, prints nothing and reads no environment variable.
 */
#ifndef VEXALIBS_H
#define VEXALIBS_H

#include "VexaLibs/adjustment.h"
#include "VexaLibs/coo_calculation.h"
#include "VexaLibs/coo_lists.h"
#include "VexaLibs/coo_store.h"
#include "VexaLibs/coo_tyres.h"
#include "VexaLibs/core.h"
#include "VexaLibs/diagnostics.h"
#include "VexaLibs/labour_lists.h"
#include "VexaLibs/labourtime.h"
#include "VexaLibs/maintenance_lists.h"
#include "VexaLibs/maintenance_times.h"
#include "VexaLibs/manual_lists.h"
#include "VexaLibs/manual_pages.h"
#include "VexaLibs/part_info.h"
#include "VexaLibs/parts.h"
#include "VexaLibs/qualifiers.h"
#include "VexaLibs/service_plans.h"
#include "VexaLibs/tyres.h"
#include "VexaLibs/vehicle.h"
#include "VexaLibs/vehicle_details.h"
#include "VexaLibs/work_calc.h"

#endif
