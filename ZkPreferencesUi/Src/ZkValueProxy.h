// One typed get and set per setting, whatever stores it, with the texts an editor shows.
#pragma once

#include <QString>
#include <QtGlobal>

// The look of a slider for a setting.
struct ZkSliderSettings {
    // Each flag is its own bit, so flags combine with a bitwise or.
    enum Flag : quint32 { Caption = 1, ValueLabel = 2, MinLabel = 4, MaxLabel = 8, EditBox = 16 };

    // The default is 1 + 2 + 4 + 8 = 15: everything except the edit box, which a setting has to
    // ask for.
    quint32 flags = Caption | ValueLabel | MinLabel | MaxLabel;
    QString caption;
    // When not empty, this and minText replace the limit's number and unit as the label.
    QString maxText;
    QString minText;
    QString unit;
    QString label;
    int width = 0;  // 0: the editor's default
    int step = 1;   // single step and rounding step; 0: no rounding
    // The slider editor uses this only with a nonzero step, and an integer proxy's own step then
    // overrides it.
    int pageStep = 1;
};

class ZkValueProxy {
public:
    // Virtual because the slider editor takes its proxy as a ZkValueProxy pointer and deletes it.
    virtual ~ZkValueProxy();
    virtual bool fromString(const QString& text);
    virtual QString toString() const;

    void setTitle(const QString& title) { m_title = title; }
    const QString& getTitle() const { return m_title; }
    void setPrefix(const QString& prefix) { m_prefix = prefix; }
    const QString& getPrefix() const { return m_prefix; }
    void setPostfix(const QString& postfix) { m_postfix = postfix; }
    const QString& getPostfix() const { return m_postfix; }
    void setSliderSettings(const ZkSliderSettings& settings) { m_sliderSettings = settings; }
    // The reference lives as long as the proxy; an editor that outlasts it needs a copy, as the
    // slider editor keeps.
    const ZkSliderSettings& getSliderSettings() const { return m_sliderSettings; }

private:
    QString m_title;
    QString m_prefix;
    QString m_postfix;
    ZkSliderSettings m_sliderSettings;
};

class ZkValueProxyBool : public ZkValueProxy {
public:
    bool fromString(const QString& text) override;
    QString toString() const override;
    virtual void setValue(const bool& value);
    virtual bool getValue() const;
};

// The limits bind fromString and the two limit setters, not setValue itself: a caller of setValue
// may pass a number outside them.
class ZkValueProxyInteger : public ZkValueProxy {
public:
    ZkValueProxyInteger(int minimum, int maximum);
    bool fromString(const QString& text) override;
    QString toString() const override;
    virtual void setValue(const int& value);
    virtual int getValue() const;

    int getMinValue() const { return m_minimum; }
    int getMaxValue() const { return m_maximum; }
    int getStepValue() const { return m_step; }
    void setStepValue(int step) { m_step = step; }
    // Both write through when the current value falls outside the new limit.
    void setMinValue(int minimum);
    void setMaxValue(int maximum);

private:
    int m_minimum;
    int m_maximum;
    // A fiftieth of the span, cut to a whole number: 0 to 100 gives 2, while 0 to 40 gives 0, so
    // users must allow for zero. Changing a limit later does not recompute it.
    int m_step;
};

class ZkValueProxyFloat : public ZkValueProxy {
public:
    ZkValueProxyFloat(double minimum, double maximum);
    bool fromString(const QString& text) override;
    QString toString() const override;
    virtual void setValue(const double& value);
    virtual double getValue() const;

    double getMinValue() const { return m_minimum; }
    double getMaxValue() const { return m_maximum; }
    double getStepValue() const { return m_step; }
    void setStepValue(double step) { m_step = step; }
    void setMinValue(double minimum);
    void setMaxValue(double maximum);

private:
    double m_minimum;
    double m_maximum;
    // Also a fiftieth of the span, but not cut: 0 to 1 gives 0.02.
    double m_step;
};

class ZkValueProxyString : public ZkValueProxy {
public:
    // Passes the text on unchanged and accepts every text, the empty one included.
    bool fromString(const QString& text) override;
    QString toString() const override;
    virtual void setValue(const QString& value);
    virtual QString getValue() const;
};
