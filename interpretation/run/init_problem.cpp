// Clearing of the data model before each problem.
#include "interpretation/run/model.h"

namespace zel {

// Sets capacities, constants and flags, and clears every per-problem array,
// leaving the carried-over fields (scales, datum, control values, input
// geophone arrays, switches but PauseOn) as the previous problem left them.
void InitProblem(Model& m) {
  m.SpreadLimit = kSpreadLimit;
  m.SpLimit = kSpLimit;
  m.GeoLimit = kGeoLimit;
  m.LayerLimit = kLayerLimit;
  m.BoundaryLimit = kBoundaryLimit;

  m.NoGeophone = 0;
  m.FirstLayer = 1;
  m.Sentinel = kSentinel;

  m.BlankChar = ' ';
  const char symbols[] = {':', '+', '#', '-', 's', '*', '>'};
  for (int i = 1; i <= 7; ++i) m.PlotSymbols(i) = symbols[i - 1];
  m.QuestionMark = '?';
  m.LetterC = 'c';
  m.LetterT = 't';
  m.LetterP = 'p';
  m.LetterB = 'b';
  m.LetterX = 'x';
  for (int l = 1; l <= kLayerLimit; ++l) m.LayerDigits(l) = static_cast<char>('0' + l);

  m.BlankName.Fill(' ');
  m.InputFileName = m.BlankName;

  m.ResumeRayTrace = 'n';
  m.IterateFlag = 'n';
  m.PauseOn = ' ';
  m.UnitLabel(1) = ' ';
  m.UnitLabel(2) = 'f';
  m.UnitLabel(3) = 't';

  // Per geophone, and per geophone and side, of the spread in hand.
  m.GeoDatumCorr.Fill(0);
  m.GeoUpperOffset.Fill(0);
  m.FitDistance.Fill(0);
  m.WindowMeanX.Fill(0);
  m.GeoSideX.Fill(0);
  m.GeoSideElev.Fill(0);
  m.GeoSideTime.Fill(0);
  m.GeoDatumTime.Fill(0);
  m.GeoDatumDistance.Fill(0);
  m.GeoDatumX.Fill(0);
  m.GeoDatumY.Fill(0);

  // SP rays and entry points.
  m.SpRayX.Fill(0);
  m.SpRayElev.Fill(0);
  m.SpRayTime.Fill(0);
  m.SpEndPointX.Fill(0);
  m.SpEndPointElev.Fill(0);
  m.SpPointMark.Fill(' ');
  m.SpBoundaryElev.Fill(0);
  m.SpLayerTime.Fill(0);

  // Per arrival.
  m.EndPointX.Fill(0);
  m.EndPointElev.Fill(0);
  m.GeoUpperTime.Fill(0);
  m.ArrivalMark.Fill(' ');
  m.DirectVelocity.Fill(0);
  m.Offset.Fill(0);
  m.LayerNo.Fill(0);
  m.UncorrectedTime.Fill(0);
  m.ArrivalTime.Fill(0);
  m.PlotDistance.Fill(0);

  // Per SP and spread.
  m.SpSymbol.Fill(' ');
  m.SpElev.Fill(0);
  m.SpXLoc.Fill(0);
  m.SpYLoc.Fill(0);
  m.ShotDepth.Fill(0);
  m.UpholeTime.Fill(0);
  m.SpDatumElev.Fill(0);
  m.FudgeTime.Fill(0);
  m.ShotElev.Fill(0);
  m.GeoLeftOfSp.Fill(0);
  m.GeoRightOfSp.Fill(0);
  m.SpSourceLayer.Fill(1);
  m.SpDirectVelocity.Fill(0);

  m.Vv.Fill(0);
  m.Vh.Fill(0);

  // Per geophone and spread.
  m.GeoRayX.Fill(0);
  m.GeoRayElev.Fill(0);
  m.GeoRayTime.Fill(0);
  m.GeoBoundaryElev.Fill(0);
  m.GeoLayerTime.Fill(0);
  m.CorrectedGeoXLoc.Fill(0);

  // Per spread.
  m.LeftEndSp.Fill(0);
  m.RightEndSp.Fill(0);
  m.NumSps.Fill(0);
  m.NumGeos.Fill(0);
  m.XShift.Fill(0);

  m.XTrue = 0;
  m.RayPass = 0;
  m.RayScratch.Fill(0);
}

}  // namespace zel
