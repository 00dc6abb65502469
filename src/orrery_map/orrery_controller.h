#pragma once
// OrreryWindow without its window: the two pictures, the captions, the view controls
// (tilt and rotation boxes and sliders, the axes and star-field boxes) and what opening,
// closing, the controls and dragging do. Setting a control from code runs its action exactly
// when its value changes, as a user's change does. The view angles and orbit tables live in
// programState().orrery.
#include <functional>
#include <string>

#include "orrery_map/orrery_map_services.h"
#include "orrery_map/orrery_painter.h"
#include "platform/twips_canvas.h"

namespace bq {

inline constexpr int kOrreryHelpTopic = 1020;
inline constexpr const char* kStarFieldFile = "Star-field.jpg";

class OrreryController {
 public:
  enum class Picture { Axes, Orrery };

  explicit OrreryController(OrreryMapServices& services = orreryMapServices());

  // load: switches split screen off (remembering it was on), sets orreryWindowOpen, the
  // first place's daily events, the orbit tables and axes, the controls from the view angles,
  // and records "Load" while recording.
  void load();
  // unload: releases the toolbar button, records "Unload", gives split screen back and
  // empties the orbit tables.
  void unload();

  // DrawOrrery: the captions and the picture for the first place's results; refills the
  // orbit tables when they are shown and the displayed month changed. An error leaves what was
  // drawn; while a script plays it stops the script with the script error message, otherwise
  // it is reported ("... in procedure DrawOrrery of Module Module1") once, not again at every
  // redraw until a drawing succeeds.
  void drawOrrery(const OrreryInputs& in);
  // DrawEathMoonOrreryOrbit for the displayed day, and DrawOrreryAxes for the view angles.
  void fillOrbitTables();
  void drawAxes();

  // The controls. Boxes take any text; sliders clamp to their range (tilt -90..90, rotation
  // 0..360).
  void setOrient(bool ticked);  // chkOrient: shows or hides the axes picture
  void setStars(bool ticked);   // chkStars: the star field behind the orrery
  void setTiltSlider(int value);
  void setRotationSlider(int value);
  void setTiltText(const std::string& text);
  void setRotationText(const std::string& text);

  // Dragging over a picture, positions in twips of that picture.
  void mouseDown(Picture picture, double x, double y);
  void mouseMove(Picture picture, double x, double y);
  void mouseUp(Picture picture);

  const TwipsCanvas& orreryPicture() const { return orrery_; }
  const TwipsCanvas& axesPicture() const { return axes_; }
  const OrreryCaptions& captions() const { return captions_; }
  bool orientTicked() const { return orient_; }
  bool starsTicked() const { return stars_; }
  // txtTiltZ, txtRotZ, both sliders and their labels; disabled until loaded outside a script.
  bool viewControlsEnabled() const { return controlsEnabled_; }
  const std::string& tiltText() const { return tiltText_; }
  const std::string& rotationText() const { return rotationText_; }
  int tiltSlider() const { return tiltSlider_; }
  int rotationSlider() const { return rotationSlider_; }

  // Called after every change of the controls or the pictures, so that a window shows them.
  std::function<void()> changed;
  // Puts the window into the topmost band (the star-field box does).
  std::function<void()> raiseToTop;

 private:
  void tiltSliderChanged();
  void rotationSliderChanged();
  void tiltTextChanged();
  void rotationTextChanged();
  // The rotation slider to `rotation`; a rotation it cannot hold (below 0) shows as the same
  // direction within 0..360, without the slider's action.
  void showRotationOnSlider(int rotation);
  void redrawAfterTurn();
  void recordAngles();
  void notify();

  OrreryMapServices& services_;
  TwipsCanvas orrery_;
  TwipsCanvas axes_;
  OrreryCaptions captions_;
  bool orient_ = true, stars_ = false, controlsEnabled_ = false;
  std::string tiltText_ = "0", rotationText_ = "0";
  int tiltSlider_ = 0, rotationSlider_ = 0;
  bool splitScreenWasOn_ = false;
  bool drawFailureReported_ = false;
  bool axesDragging_ = false, orreryDragging_ = false;
  double dragStartX_ = 0, dragStartY_ = 0;
};

}  // namespace bq
