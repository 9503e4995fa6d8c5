# The crate opens; the take button takes the cards one by one.
object CrateReveal active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuCrateReveal OpenTweenDuration=0.6 pfbCrateReward=Prefabs/Crates/CrateReward CrateTypeText=@CrateTypeText TakeButton=@Take CrateTypePanel=@CrateTypePanel CommonCratePanel=@Common RareCratePanel=@Rare EpicCratePanel=@Epic
    CommonRewardNode01=@Common/CommonRewardNode01
    RareRewardNode01=@Rare/RareRewardNode01
    RareRewardNode02=@Rare/RareRewardNode02
    EpicRewardNode01=@Epic/EpicRewardNode01
    EpicRewardNode02=@Epic/EpicRewardNode02
    EpicRewardNode03=@Epic/EpicRewardNode03
    CrateTypeIcons=[@CrateTypePanel/Icon0 @CrateTypePanel/Icon1 @CrateTypePanel/Icon2 @CrateTypePanel/Icon3 @CrateTypePanel/Icon4 @CrateTypePanel/Icon5]
    CrateTypeAmountTexts=[@CrateTypePanel/Icon0/Amount @CrateTypePanel/Icon1/Amount @CrateTypePanel/Icon2/Amount @CrateTypePanel/Icon3/Amount @CrateTypePanel/Icon4/Amount @CrateTypePanel/Icon5/Amount]
  object CrateTypeText
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-100 sizeDelta=-80,48
    component UiText text="" fontSize=44 font=DejaVuSans-Bold alignment=center outlineColor=#000000B0 outlineWidth=2
  object Common active=false
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,212 sizeDelta=1200,310
    object CommonRewardNode01 scale=0.775,0.775,1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=320,400
  object Rare active=false
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,212 sizeDelta=1200,310
    object RareRewardNode01 scale=0.775,0.775,1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=-220,0 sizeDelta=320,400
    object RareRewardNode02 scale=0.775,0.775,1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=220,0 sizeDelta=320,400
  object Epic active=false
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,212 sizeDelta=1200,310
    object EpicRewardNode01 scale=0.775,0.775,1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=-400,0 sizeDelta=320,400
    object EpicRewardNode02 scale=0.775,0.775,1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=320,400
    object EpicRewardNode03 scale=0.775,0.775,1
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=400,0 sizeDelta=320,400
  object Take
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,116 sizeDelta=320,88
    component UiImage sprite=UI/button color=#4DE64DFF
    component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Take" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#101418FF alignment=center
  object CrateTypePanel
    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=40,20 sizeDelta=440,80
    component UiImage sprite=UI/panel color=#10141880
    object Icon0
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=10,0 sizeDelta=60,60
      component UiImage sprite=UI/shipment_epic color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon1
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=80,0 sizeDelta=60,60
      component UiImage sprite=UI/shipment_rare color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon2
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=150,0 sizeDelta=60,60
      component UiImage sprite=UI/shipment_common color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon3
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=220,0 sizeDelta=60,60
      component UiImage sprite=UI/crate_epic color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon4
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=290,0 sizeDelta=60,60
      component UiImage sprite=UI/crate_rare color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
    object Icon5
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=360,0 sizeDelta=60,60
      component UiImage sprite=UI/crate_common color=#FFFFFFFF
      object Amount
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=28 font=DejaVuSans-Bold alignment=center
