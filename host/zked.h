// System variables, commands run by list, and the notifications of the host editor.
#pragma once

#include "zkstring.h"

constexpr short RTNONE = 5000;
constexpr short RTREAL = 5001;
constexpr short RTPOINT = 5002;
constexpr short RTSHORT = 5003;
constexpr short RTSTR = 5005;
constexpr short RTLONG = 5010;
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTREJ = -5003;

union zk_u_val {
    double rreal;
    double rpoint[3];
    short rint;
    int rlong;
    wchar_t* rstring;
};

// A typed value. Strings handed out by the host belong to the caller (free()).
struct resbuf {
    resbuf* rbnext;
    short restype;
    zk_u_val resval;
};

int zkedGetVar(const wchar_t* name, resbuf* result);
int zkedSetVar(const wchar_t* name, const resbuf* value);

// Builds a list from (type, value) pairs ended by 0; RTSTR takes a const wchar_t*,
// RTSHORT an int, RTREAL a double. Released with zkutRelRb.
resbuf* zkutBuildList(int type, ...);
int zkutRelRb(resbuf* list);
wchar_t* zkutNewString(const wchar_t* text);

// Runs the command named by the list's first string synchronously.
int zkedCmdS(const resbuf* list, int forFutureUse = 0, void* reserved = nullptr);

int zkedHelp(const wchar_t* helpFile, const wchar_t* topic, int command);
void updcfghdr();
void updedcfg(int flags);
bool zkedToolTipSettingChanged();
void SetDiastat(int status);

// Circle sides of the current viewport; csregen() regenerates curves before a change.
short zkedGetCurVportCircleSides();
bool zkedSetCurVportCircleSides(short sides);
void csregen();

// Native handle of the host's main window, or null when it has none.
void* zdsw_zntkMainWnd();
void resetPalettes();

// Runs a command given as (type, value) pairs ended by 0, like zkutBuildList.
int zkedCommandS(int type, ...);
