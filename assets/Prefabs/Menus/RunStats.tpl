# The page of the run statistics sheet: its screen's widgets come with it.
object RunStats active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuRunStats IncludeBackdrop=true
